#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

/// The names of controls, by the advert that a press asks for. The first list that holds a name decides.
struct BtnList {
    using Names = std::vector<std::string>;

    Names OV都弹广告按钮; // both channels
    Names OPPO广告的按钮;
    Names VIVO广告的按钮;
    Names 不接广告的按钮; // no advert
    Names 激励广告的按钮; // rewarded videos, which ask by themselves
    Names 游戏操作的按钮; // playing
    Names 游戏启动的按钮; // starting
    Names 游戏暂停的按钮; // pausing
    Names 游戏设置的按钮; // settings
    Names 返回功能的按钮; // going back
    Names 旧的广告的按钮; // house adverts

    static void Describe(engine::TypeBuilder<BtnList>& type);
};

/// The publisher's lists of toggles. Presses of toggles are looked up in BtnList all the same.
struct TogList {
    BtnList::Names 不接广告的触发器;
    BtnList::Names 游戏操作的触发器;
    BtnList::Names 旧的广告的触发器;

    static void Describe(engine::TypeBuilder<TogList>& type);
};

/// The asset "btnManager", which maps controls to the host's adverts. The publisher named its fields.
class ADList : public engine::Asset {
public:
    bool 关闭Log = false; // silences ShowADManager::ShowClickTipe
    bool 打印按钮名字 = true;
    bool 接口Log = false;
    BtnList 按钮列表;
    TogList 触发器列表;

    static void Describe(engine::TypeBuilder<ADList>& type);
};
