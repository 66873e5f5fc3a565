#pragma once

namespace Varnel::DeveloperUtilities {

/// A piece of UI that the QA console can hide and show again.
class IQAHideableContent {
public:
    virtual ~IQAHideableContent() = default;
    /// Flips the content between shown and hidden.
    virtual void ToggleContent() = 0;
};

}  // namespace Varnel::DeveloperUtilities
