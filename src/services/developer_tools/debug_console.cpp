#include "services/developer_tools/debug_console.h"

#include "engine/content/fields.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(DebugConsole);

namespace {

std::string LineOf(const engine::LogEntry& entry) {
    constexpr std::string_view marks[] = {"[I] ", "[W] ", "[E] ", "[X] "};
    std::string line(marks[static_cast<int>(entry.level)]);
    line += entry.message;
    if (!entry.place.empty()) line += " (" + entry.place + ")";
    // A line of the page is a line of the log: a message of several lines is joined.
    std::ranges::replace(line, '\n', ' ');
    return line;
}

}  // namespace

void DebugConsole::Fields(engine::FieldList& fields) {
    fields.Required("panel", panel);
    fields.Required("scrollView", scrollView);
    fields.Required("logText", logText);
    fields.Required("closeButton", closeButton);
    fields.Optional("lineHeight", lineHeight, engine::AtLeast(1.f));
    fields.Optional("capacity", capacity, engine::AtLeast(1));
}

void DebugConsole::OnCreate() {
    engine::Log::OnEntry().Subscribe(this, &DebugConsole::Add);
}

void DebugConsole::OnStart() {
    closeButton->OnClick.Subscribe(this, &DebugConsole::Hide);
}

void DebugConsole::OnDestroy() {
    engine::Log::OnEntry().Unsubscribe(GetLifetime());
}

void DebugConsole::Add(const engine::LogEntry& entry) {
    lines.push_back(LineOf(entry));
    while (std::ssize(lines) > capacity) lines.pop_front();
    if (IsShown()) Refresh();
}

void DebugConsole::Show() {
    panel->GetObject().SetActive(true);
    Refresh();
    scrollView->ScrollToEnd();
}

void DebugConsole::Hide() {
    panel->GetObject().SetActive(false);
}

void DebugConsole::Refresh() {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    logText->SetText(std::move(text));
    // A reader at the newest entry keeps following the log; one who has scrolled back stays where they are.
    scrollView->SetContentHeight(lineHeight * static_cast<float>(lines.size()));
}

}  // namespace Varnel::DeveloperUtilities
