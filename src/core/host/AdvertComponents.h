#pragma once

#include "engine/scene/Component.h"

/// Something that can show an interstitial advert, and that tells when it closed or failed.
class IShowAd {
public:
    engine::Event<> OnFailCallBack;
    engine::Event<> OnCloseCallBack;

    virtual ~IShowAd() = default;

    virtual void Show() = 0;
    virtual void InvokeClose() {}
    virtual void Preload() {}

    void ClearFailCallBack() { OnFailCallBack.Clear(); }
    void ClearCloseCallBack() { OnCloseCallBack.Clear(); }
};

/// An advert that closes as soon as it is shown, and then forgets who listened. After an error it never closes.
class ShowAdWhenLoaded : public engine::Component, public IShowAd {
public:
    bool isPreLoad = false;

    static void Describe(engine::TypeBuilder<ShowAdWhenLoaded>& type);

    void Show() override { OnClose(); }
    void OnClose();
    void OnError();
    void OnReceive() { isPreLoad = true; }

    /// Asks the page of the setting `time.probe_url` and waits for it: true when it came, false with a warning
    /// when the request failed or the network may not be used.
    bool HasInternetConnection() const;

private:
    bool error = false;
};

/// An advert that closes after some real time.
class ShowMediatedAdOnLoad : public engine::Component, public IShowAd {
public:
    float timeoutLength = 0;

    static void Describe(engine::TypeBuilder<ShowMediatedAdOnLoad>& type);

    void Show() override;
    void InvokeClose() override { OnCloseCallBack.Raise(); }
    void Timeout() { OnClose(); }
    void OnClose();
    void OnError(const std::string& message);
    void OnFail() { OnError(""); }
    void OnReceive() {}
    void DebugLog(const std::string& message) const;

protected:
    void OnFrame() override;

private:
    bool error = false;
    bool timeoutRunning = false;
    float timeoutTimer = 0;
};

/// The place of an advert network that is not there: it only logs what it would show.
class ShowAdOnLoad : public engine::Component {
public:
    std::string zoneID;
    bool useTimeout = true;
    float timeoutDuration = 15;
    float yieldTime = 0.5f;

    static void Describe(engine::TypeBuilder<ShowAdOnLoad>& type);

    void init_stage_ads();
};

/// Asks the host for its finish advert whenever it is enabled.
class ShowADOnFinish : public engine::Component {
protected:
    void OnEnabled() override;
};
