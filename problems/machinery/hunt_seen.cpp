// The texts a hunt has tried (hunt_seen.h).

#include "machinery/hunt_seen.h"

#include <functional>
#include <new>
#include <string_view>
#include <utility>

#include <sys/mman.h>

namespace compare {

namespace {

constexpr size_t FIRST_SLOTS = 1024;  // a power of 2, as every size of the table

uint64_t textHash(const std::string& text) {
    return static_cast<uint64_t>(std::hash<std::string_view>()(text));
}

// Memory of bytes, zeroed, that a forked child does not get.
void* mappedApart(size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::bad_alloc();
    }
    // Without it the table is still right, only each fork costs more.
    madvise(memory, bytes, MADV_DONTFORK);
    return memory;
}

}  // namespace

SeenTexts::~SeenTexts() {
    if (slots_ != nullptr) {
        munmap(slots_, slotCount_ * sizeof(Slot));
    }
}

size_t SeenTexts::slotOf(const std::string& text, uint64_t hash) const {
    // The mask stands in for a remainder only because the slot count is a power of 2: with 1024
    // slots, a hash of 1030 starts at slot 6. A table must exist by now, since a count of 0 would
    // wrap the mask.
    const size_t mask = slotCount_ - 1;
    size_t at = static_cast<size_t>(hash) & mask;
    // Ends only because insert() keeps at least half the slots free. Texts are compared only where
    // the hashes are equal.
    while (slots_[at].text != nullptr && (slots_[at].hash != hash || *slots_[at].text != text)) {
        at = (at + 1) & mask;
    }
    return at;
}

void SeenTexts::grow() {
    const size_t count = slotCount_ == 0 ? FIRST_SLOTS : 2 * slotCount_;
    Slot* grown = static_cast<Slot*>(mappedApart(count * sizeof(Slot)));
    const size_t mask = count - 1;
    // The texts kept are all different, so each needs just the first free slot, found from its
    // stored hash without reading the text.
    for (size_t k = 0; k < slotCount_; k++) {
        if (slots_[k].text != nullptr) {
            size_t at = static_cast<size_t>(slots_[k].hash) & mask;
            while (grown[at].text != nullptr) {
                at = (at + 1) & mask;
            }
            grown[at] = slots_[k];
        }
    }
    if (slots_ != nullptr) {
        munmap(slots_, slotCount_ * sizeof(Slot));
    }
    slots_ = grown;
    slotCount_ = count;
}

const std::string* SeenTexts::insert(std::string&& text) {
    // Grown before the slot is looked up, because growing unmaps the old slots. The first text
    // makes the table, and with 1024 slots the 513th doubles it (1026 > 1024).
    if (2 * (texts_.size() + 1) > slotCount_) {
        grow();
    }
    const uint64_t hash = textHash(text);
    Slot& slot = slots_[slotOf(text, hash)];
    if (slot.text != nullptr) {
        return nullptr;
    }
    // Kept before the slot is filled, so that a failed allocation here leaves the slot free.
    texts_.push_back(std::move(text));
    slot.hash = hash;
    slot.text = &texts_.back();
    return slot.text;
}

bool SeenTexts::contains(const std::string& text) const {
    // Before the first insert there are no slots to probe.
    return slotCount_ > 0 && slots_[slotOf(text, textHash(text))].text != nullptr;
}

}  // namespace compare
