// Changes to global settings that wait for OK.
#pragma once

#include <map>
#include <memory>
#include <utility>

class SettingsDraft {
public:
    // The draft's copy of `setting`, made at the first request.
    template <class Value>
    Value& operator[](Value& setting) {
        std::unique_ptr<Entry>& entry = entries_[&setting];
        if (!entry) entry = std::make_unique<Copy<Value>>(setting);
        return static_cast<Copy<Value>&>(*entry).edited;
    }

    // Stores the copies that were changed.
    void Apply() const {
        for (const auto& [address, entry] : entries_)
            if (entry->Changed()) entry->Store();
    }

    // Whether any of them differs from what it was when it was copied; also after `Apply`.
    template <class... Values>
    bool Changed(const Values&... settings) const {
        return ((entries_.contains(&settings) && entries_.at(&settings)->Changed()) || ...);
    }

private:
    struct Entry {
        virtual ~Entry() = default;
        virtual bool Changed() const = 0;
        virtual void Store() const = 0;
    };

    template <class Value>
    struct Copy : Entry {
        explicit Copy(Value& original) : setting(original), before(original), edited(original) {}

        bool Changed() const override { return edited != before; }
        void Store() const override { setting = edited; }

        Value& setting;
        const Value before;
        Value edited;
    };

    std::map<const void*, std::unique_ptr<Entry>> entries_;
};
