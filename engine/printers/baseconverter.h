// TCustomConverter, the base of dialect converters, and TDummyConverter. No converter exists
// yet: the base converts nothing and only reports whether it has an owner.
#pragma once

#include <cstdint>

#include "core/kxcomponent.h"

namespace zant {

/// TCustomConverter – base of the dialect converters; created with an owning component (or
/// none) and freed by it. Nothing in the engine creates one.
class TCustomConverter : public TKxComponent {
public:
    explicit TCustomConverter(TKxComponent* AOwner = nullptr) : TKxComponent(AOwner) {}
    const char* ClassName() const override { return "TCustomConverter"; }
    /// Converts nothing: 0 when the converter has an owner, -1 when it has none.
    virtual int32_t convert() { return Owner() != nullptr ? 0 : -1; }
};

/// TDummyConverter – a converter that adds nothing to its base.
class TDummyConverter : public TCustomConverter {
public:
    using TCustomConverter::TCustomConverter;
    const char* ClassName() const override { return "TDummyConverter"; }
};

}  // namespace zant
