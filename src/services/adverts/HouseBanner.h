#pragma once

#include "services/adverts/HouseAdvert.h"

/// A picture advert in an image of a screen: it neither stops time nor has a canvas of its own, and a tap opens its
/// link and loads the next one. The two kinds differ in their path, their device id and what they keep.
class HouseBanner : public HouseAdvert {
public:
    /// The tap that is logged.
    void OnClick();

    /// The tap that is not.
    void clicked();

    /// Removes the banner a moment later.
    void closenow();

protected:
    virtual std::string Path() const = 0;
    virtual std::string DeviceIdSent() const = 0;
    virtual void AfterLoad(const std::string& /*packed*/) {}
    virtual void BeforeOpening() {}

    engine::Routine loadbanner(int start);
    engine::Routine makeclick();
    engine::Routine removenowdelay();

private:
    std::vector<std::pair<std::string, std::string>> ReportQuery(const std::string& firstKey) const;
};

/// The maker's banner.
class tq_banner : public HouseBanner {
public:
    engine::Ref<engine::Object> tempmat;

    static void Describe(engine::TypeBuilder<tq_banner>& type);

protected:
    void OnWake() override { AskAdvertisingIdentifier(); }
    void OnFirstFrame() override;
    std::string Path() const override { return "/loadbannerrec.php"; }
    std::string DeviceIdSent() const override { return UniqueIdentifier; }
    void AfterLoad(const std::string& packed) override;
};

/// A banner for the maker's other games; showing it also holds back the interstitial for its time-out.
class tq_moregames : public HouseBanner {
public:
    engine::Ref<engine::SceneObject> instcanvas;

    static void Describe(engine::TypeBuilder<tq_moregames>& type);

protected:
    void OnFirstFrame() override;
    std::string Path() const override { return "/loadbanner.php"; }
    std::string DeviceIdSent() const override;
    void OnShown(const engine::XmlElement& banner) override;
    void BeforeOpening() override;
};

/// Hooks for trying adverts by hand; none does anything.
class tq_adtester : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<tq_adtester>&) {}

    void showad() {}
    void showadmob() {}
    void showstage() {}
    void showownad() {}
    void showpagead() {}
    void showfbad() {}
};
