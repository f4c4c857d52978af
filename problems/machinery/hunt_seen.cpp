// The texts a hunt has tried (hunt_seen.h).

#include "machinery/hunt_seen.h"

#include <functional>
#include <string_view>
#include <utility>

namespace compare {

namespace {

constexpr size_t FIRST_SLOTS = 1024;  // a power of 2, as every size of the table

uint64_t textHash(const std::string& text) {
    return static_cast<uint64_t>(std::hash<std::string_view>()(text));
}

}  // namespace

size_t SeenTexts::slotOf(const std::string& text, uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    size_t at = static_cast<size_t>(hash) & mask;
    while (slots_[at].text != nullptr && (slots_[at].hash != hash || *slots_[at].text != text)) {
        at = (at + 1) & mask;
    }
    return at;
}

void SeenTexts::grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? FIRST_SLOTS : 2 * old.size(), Slot());
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.text != nullptr) {
            size_t at = static_cast<size_t>(slot.hash) & mask;
            while (slots_[at].text != nullptr) {
                at = (at + 1) & mask;
            }
            slots_[at] = slot;
        }
    }
}

const std::string* SeenTexts::insert(std::string&& text) {
    if (2 * (texts_.size() + 1) > slots_.size()) {
        grow();
    }
    const uint64_t hash = textHash(text);
    Slot& slot = slots_[slotOf(text, hash)];
    if (slot.text != nullptr) {
        return nullptr;
    }
    texts_.push_back(std::move(text));
    slot.hash = hash;
    slot.text = &texts_.back();
    return slot.text;
}

bool SeenTexts::contains(const std::string& text) const {
    return !slots_.empty() && slots_[slotOf(text, textHash(text))].text != nullptr;
}

}  // namespace compare
