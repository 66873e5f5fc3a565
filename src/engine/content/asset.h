#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/ref.h"

namespace engine {

class FieldList;

/// Data that is loaded once and shared, from a file of its own or written in place of the reference to it.
class Asset : public Tracked {
public:
    /// Lists what content can set.
    virtual void Fields(FieldList&) {}
    /// Checks the fields and derives whatever follows from them. A throw fails the load.
    virtual void OnValidate() {}
    /// For assets that can also be a file that is not JSON, such as a picture.
    virtual void ReadFile(std::string /*contents*/) { throw std::invalid_argument("expected a JSON asset"); }

    /// Its file within the content folder; empty when it was written in place or made by code.
    const std::string& ContentPath() const { return contentPath; }

private:
    friend class Content;
    std::string contentPath;
};

}  // namespace engine
