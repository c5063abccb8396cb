/*
 * Separates the code that saves values from the place they are kept. An implementation supplies
 * the plain reads and writes, and the base builds whole records on top of SetString and GetString,
 * so a new store gets records without further work.
 */
#pragma once

#include "core/storage/SerializeToString.h"

/// A store of values by key, which keeps records as XML.
class ILoadSave {
public:
    virtual ~ILoadSave() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void ClearAll() = 0;
    virtual void Clear(const std::string& key) = 0;
    virtual void Save() = 0;

    // A record that cannot be written is stored as empty text, which replaces the old value and
    // which GetObject reads as nothing.
    template <class T>
    void SetObject(const std::string& key, const T& value) {
        SetString(key, SerializeToString::XmlSerializeToString(value));
    }

    // A missing key reads as empty text and so gives nothing, just as a damaged record does;
    // HasKey tells the two apart.
    template <class T>
    std::optional<T> GetObject(const std::string& key) const {
        return SerializeToString::XmlDeserializeFromString<T>(GetString(key, ""));
    }
};

/// That store over the plain preferences.
class PlayerPrefsLoadSave : public ILoadSave {
public:
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetFloat(const std::string& key, float value) override;
    void ClearAll() override;
    void Clear(const std::string& key) override;
    void Save() override;
};
