/*
 * Returns the project root from a macro fixed at compile time.
 */
#include "support/project_folder.h"

std::filesystem::path ProjectFolder() {
    return PARAPET_PROJECT_FOLDER;
}
