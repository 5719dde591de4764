// TSideText: a text field that few of many objects (tokens, nodes) set, kept out of line so that
// it costs the others one pointer instead of a whole string.
#pragma once

#include <memory>

#include "platform/widestring.h"

namespace zant {

/// A text that few objects have, kept out of line: it reads as the empty string while unset.
class TSideText {
public:
    TSideText() = default;
    TSideText(const TSideText& other) { *this = other.str(); }
    TSideText& operator=(const TSideText& other) { return *this = other.str(); }
    /// A text once made stays made (edit() may have handed out a reference to it).
    TSideText& operator=(const WideString& text) {
        if (text_)
            *text_ = text;
        else if (!text.empty())
            text_ = std::make_unique<WideString>(text);
        return *this;
    }
    /// The same, taking the text over: a text built for the field is not copied.
    TSideText& operator=(WideString&& text) {
        if (text_)
            *text_ = std::move(text);
        else if (!text.empty())
            text_ = std::make_unique<WideString>(std::move(text));
        return *this;
    }
    void clear() {
        if (text_) text_->clear();
    }
    bool empty() const { return !text_ || text_->empty(); }
    const WideString& str() const;
    /// The text to change in place, made empty on first use.
    WideString& edit() {
        if (!text_) text_ = std::make_unique<WideString>();
        return *text_;
    }
    operator const WideString&() const { return str(); }

private:
    std::unique_ptr<WideString> text_;
};

}  // namespace zant
