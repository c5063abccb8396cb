#pragma once

#include "services/adverts/HouseInterstitial.h"

/// The maker's interstitial, held back at the first start and while a time-out runs; it also fills the settings
/// that the other house adverts share.
class tq_interstitial : public HouseInterstitial {
public:
    std::string BundleId;
    std::string BundleIdIos;
    std::string AdmobId;
    std::string AdmobIdIos;
    std::string admobBannerAdid;
    std::string StageId;
    std::string StageIdIos;
    std::string FBAdCode;
    std::string AndroidPushNotId;

    static void Describe(engine::TypeBuilder<tq_interstitial>& type);

protected:
    void OnWake() override;
    void OnFirstFrame() override;

    std::string Base() const override;
    std::string Path() const override { return "/loadbanner.php"; }
    std::string BundleIdSent() const override { return BundleId; }
    std::string DeviceIdSent() const override { return UniqueIdentifier; }
    void AfterZero() override { StartRoutine(installcheck()); }
    void ReadShared(const engine::XmlElement& banner, bool installCheck) override;
    void OnShown(const engine::XmlElement& banner) override;
    void OnTap() override;

private:
    /// The one that outlives the menu; each visit to the menu brings another.
    static inline engine::Ref<tq_interstitial> kept;
};

/// An interstitial for the maker's own products, loaded at every start; it goes once closed.
class tq_owninterstitial : public HouseInterstitial {
public:
    static void Describe(engine::TypeBuilder<tq_owninterstitial>& type);

protected:
    void OnFirstFrame() override;

    std::string Base() const override;
    std::string Path() const override { return "/loadbannerown.php"; }
    std::string BundleIdSent() const override;
    std::string DeviceIdSent() const override { return UniqueIdentifier; }
    bool ReportsAdid() const override { return false; }
    void AfterZero() override { StartRoutine(OwnInstallCheck()); }
    void OnShown(const engine::XmlElement&) override {}
    void OnTap() override;
    void OnClosed() override;

private:
    engine::Routine OwnInstallCheck();
};

/// An in-game promotion: a tap is only reported and logged, and an in-app offer named by its link is told.
class tq_interstitialingame : public HouseInterstitial {
public:
    static inline std::string houseadslink;
    static inline std::string houseadslinkbanner;
    static inline std::vector<std::string> addcomarray;
    static inline int adcounter = 0;

    std::string BundleId;
    std::string BundleIdIos;
    std::string StageId;
    std::string StageIdIos;
    std::string FBAdCode;

    static void Describe(engine::TypeBuilder<tq_interstitialingame>& type);

    void SetInit() {}
    void OnHideStage(bool /*isGameShown*/) {}

protected:
    void OnWake() override;
    void OnFirstFrame() override;

    std::string Base() const override { return houseadslink; }
    std::string Path() const override { return "/loadbanneringame.php"; }
    std::string BundleIdSent() const override;
    std::string DeviceIdSent() const override;
    void AfterZero() override { OnNothingShown(); }
    void OnNothingShown() override;
    void OnShown(const engine::XmlElement& banner) override;
    void OnTap() override;
    void OnClosed() override;
};
