/*
 * Ties the names of the fields in the publisher's asset to the members that hold them. The asset's
 * description nests the two groups of lists, each of which describes its own fields. The strings
 * are what content knows the members by, so they must keep matching the asset even if a member is
 * renamed.
 */
#include "core/host/ADList.h"

using namespace engine;

void BtnList::Describe(TypeBuilder<BtnList>& type) {
    type.Field("OV都弹广告按钮", &BtnList::OV都弹广告按钮);
    type.Field("OPPO广告的按钮", &BtnList::OPPO广告的按钮);
    type.Field("VIVO广告的按钮", &BtnList::VIVO广告的按钮);
    type.Field("不接广告的按钮", &BtnList::不接广告的按钮);
    type.Field("激励广告的按钮", &BtnList::激励广告的按钮);
    type.Field("游戏操作的按钮", &BtnList::游戏操作的按钮);
    type.Field("游戏启动的按钮", &BtnList::游戏启动的按钮);
    type.Field("游戏暂停的按钮", &BtnList::游戏暂停的按钮);
    type.Field("游戏设置的按钮", &BtnList::游戏设置的按钮);
    type.Field("返回功能的按钮", &BtnList::返回功能的按钮);
    type.Field("旧的广告的按钮", &BtnList::旧的广告的按钮);
}

void TogList::Describe(TypeBuilder<TogList>& type) {
    type.Field("不接广告的触发器", &TogList::不接广告的触发器);
    type.Field("游戏操作的触发器", &TogList::游戏操作的触发器);
    type.Field("旧的广告的触发器", &TogList::旧的广告的触发器);
}

void ADList::Describe(TypeBuilder<ADList>& type) {
    type.Field("关闭Log", &ADList::关闭Log);
    type.Field("打印按钮名字", &ADList::打印按钮名字);
    type.Field("接口Log", &ADList::接口Log);
    type.Field("按钮列表", &ADList::按钮列表);
    type.Field("触发器列表", &ADList::触发器列表);
}
