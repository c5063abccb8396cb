#pragma once

#include "engine/scene/Component.h"

/// Asks the publisher's host for its adverts. A method that the host lacks is logged and nothing more.
class HXADManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HXADManager>& type);

    static void ShowAD(const std::string& name);
    static void ShowAD(const std::string& name, const std::string& objectName);
    static void ShowAD(const std::string& name, const std::string& objectName, const std::string& method);
    static void ShowAD(const std::string& name, const std::string& objectName, const std::string& method,
                       const std::string& callbackValue);

    static void ShowADOnPlay() { ShowAD("ShowADOnPlay"); }
    static void ShowADOnAnyWhere() { ShowAD("ShowADOnAnyWhere"); }
    static void ShowADOnStart() { ShowAD("ShowADOnStart"); }
    static void ShowADOnSetting() { ShowAD("ShowADOnSetting"); }
    static void ShowADOnFinish() { ShowAD("ShowADOnFinish"); }
    static void ShowADOnPause() { ShowAD("ShowADOnPause"); }
    static void ShowADOnBack() { ShowAD("ShowADOnBack"); }
    static void ShowOPPO() { ShowAD("ShowOPPO"); }
    static void ShowVIVO() { ShowAD("ShowVIVO"); }
    static void Show233() { ShowAD("Show233"); }
    static void ShowSanXing() { ShowAD("ShowSanXing"); }
    static void ShowTestNative() { ShowAD("ShowTestNative"); }
    static void ShowTestTable() { ShowAD("ShowTestChaPing"); }
    static void StageExit() { ShowAD("StageExit"); }

    /// The adverts of both channels.
    static void ShowOV();

    /// The same, but only after `clickNum` calls have gone by. The count is saved under the key.
    static void ShowOV(const std::string& key, int clickNum);

    /// When the video was watched, the host calls the method of the named object with the value.
    static void ShowVideo(const std::string& objectName, const std::string& method, const std::string& callbackValue) {
        ShowAD("ShowVideo", objectName, method, callbackValue);
    }

protected:
    void OnWake() override;

private:
    static inline engine::Ref<HXADManager> _instance;
};
