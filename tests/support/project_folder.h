#pragma once

#include <filesystem>

/// The root of the checkout, for the shipped content and the tests' own files.
std::filesystem::path ProjectFolder();
