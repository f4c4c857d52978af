// The texts a hunt has tried, each kept once: a text is found again only
// when it equals one kept, byte for byte, so no two texts are ever taken
// for one.
//
// Method: open addressing, probed one slot after another, over slots that
// hold a text's hash and where the text is kept; the texts themselves in a
// std::deque, whose elements stay where they are as it grows. The table
// doubles when half its slots are used. Its memory is mapped apart and not
// given to a forked child: the hunt's children never look at it, and the
// hunt writes all over it, page by page, between one child and the next,
// which would otherwise cost a copy-on-write fault for every page.
//
// Cost: per text, its hash and, where the slot's hash is the same, one
// comparison; the table's 16 bytes a slot, at least two slots a text.

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace compare {

class SeenTexts {
   public:
    SeenTexts() = default;
    SeenTexts(const SeenTexts&) = delete;
    SeenTexts& operator=(const SeenTexts&) = delete;
    ~SeenTexts();

    size_t size() const {
        return texts_.size();
    }
    // Keeps text unless an equal one is kept already; returns the text
    // kept, or nullptr when it was there before. A text kept stays where
    // it is while the set lives.
    const std::string* insert(std::string&& text);
    bool contains(const std::string& text) const;

   private:
    struct Slot {
        uint64_t hash;
        const std::string* text;  // none: the slot is free
    };

    // The slot of text, or the free one where it would go.
    size_t slotOf(const std::string& text, uint64_t hash) const;
    void grow();

    Slot* slots_ = nullptr;  // slotCount_ of them, all free when mapped
    size_t slotCount_ = 0;
    std::deque<std::string> texts_;
};

}  // namespace compare
