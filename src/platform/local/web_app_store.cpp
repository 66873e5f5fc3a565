/*
 * Supplies the local app store, which opens an application's web page through the Links service,
 * appending the identifier to PageAddress unchanged.
 */
#include "platform/local/web_app_store.h"

#include "platform/links.h"
#include "platform/service.h"

namespace platform {

std::unique_ptr<AppStore> AppStore::MakeLocal() {
    return std::make_unique<WebAppStore>();
}

void WebAppStore::OpenAppPage(const std::string& applicationId) {
    Service<Links>::Get().Open(PageAddress + applicationId);
}

}  // namespace platform
