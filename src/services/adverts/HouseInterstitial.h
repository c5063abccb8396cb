#pragma once

#include "services/adverts/HouseAdvert.h"

/// A full-screen picture advert over the game, with time stopped, until the player taps it or closes it. The three
/// kinds differ in their path, their ids, what they keep and what a tap does; this holds what they share.
class HouseInterstitial : public HouseAdvert {
public:
    engine::Ref<engine::SceneObject> instcanvas;

    /// The tap on the picture: a report, then what the kind does with the link.
    void clicked();

    /// Time runs again at once, and the canvas goes a moment later.
    void closenow();

protected:
    /// Where and how this kind asks.
    virtual std::string Base() const = 0;
    virtual std::string Path() const = 0;
    virtual std::string BundleIdSent() const = 0;
    virtual std::string DeviceIdSent() const = 0;
    virtual bool ReportsAdid() const { return true; }

    /// What the kind does after a load, as its rules say.
    virtual void AfterZero() = 0;
    virtual void ReadShared(const engine::XmlElement& banner, bool installCheck);
    void OnShown(const engine::XmlElement& banner) override = 0;
    virtual void OnTap() = 0;
    virtual void OnClosed() {}

    /// A load that ended without an advert to show: a reply that could not be used.
    virtual void OnNothingShown() {}

    /// Sizes the picture and the canvas for the screen, and hides the canvas.
    void LayOut();

    engine::Routine loadbanner(int start);
    engine::Routine installcheck();
    engine::Routine makeclick();
    engine::Routine removenowdelay();

    std::vector<std::pair<std::string, std::string>> ReportQuery(const std::string& firstKey) const;
};
