// List box items: insertion (also sorted), removal, the selection, stepping and scrolling.
#include "pm/controls/list_model.h"

#include <algorithm>
#include <cctype>

namespace pm {
namespace {

// Keeps a list's strings, selected index and top index in step as items come and go. Sorted
// insertion only works out a place and leaves the rest to insert, which moves the selection along
// with its item. The step and initial searches change nothing: their answer takes effect once it
// is passed to select. The window height is not stored, so the scrolling calls are given it.
unsigned char folded(char ch) {
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(ch)));
}

bool less_ignoring_case(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return folded(x) < folded(y); });
}

}  // namespace

int ListModel::insert(int index, std::string_view text) {
    if (index < 0 || index > count()) index = count();
    items_.insert(items_.begin() + index, std::string(text));
    // With nothing selected this is false, since kNone is below every index.
    if (selected_ >= index) ++selected_;
    return index;
}

int ListModel::insert_sorted(std::string_view text) {
    // The binary search needs items already sorted without regard to case; a text equal to others
    // goes after them.
    auto at = std::upper_bound(
        items_.begin(), items_.end(), text,
        [](std::string_view t, const std::string& item) { return less_ignoring_case(t, item); });
    return insert(static_cast<int>(at - items_.begin()), text);
}

bool ListModel::set_text(int index, std::string_view text) {
    if (!valid(index)) return false;
    items_[static_cast<std::size_t>(index)] = std::string(text);
    return true;
}

bool ListModel::erase(int index) {
    if (!valid(index)) return false;
    items_.erase(items_.begin() + index);
    if (selected_ == index)
        selected_ = kNone;
    else if (selected_ > index)
        --selected_;
    // Erasing the last of five items while top_ is 4 brings it back to 3; an empty list gives 0.
    top_ = std::clamp(top_, 0, std::max(0, count() - 1));
    return true;
}

void ListModel::clear() {
    items_.clear();
    selected_ = kNone;
    top_ = 0;
}

bool ListModel::select(int index) {
    if (!valid(index)) index = kNone;
    if (index == selected_) return false;
    selected_ = index;
    return true;
}

int ListModel::step(int delta) const {
    if (items_.empty()) return kNone;
    const int from = selected_ == kNone ? 0 : selected_;
    return std::clamp(from + delta, 0, count() - 1);
}

int ListModel::find_initial(char ch) const {
    for (int i = 1; i <= count(); ++i) {
        // Starts after the selection and tries it last: with 1 of 3 selected the order is 2, 0, 1.
        // With none selected it begins at 0.
        const int index = (std::max(selected_, -1) + i + count()) % count();
        const std::string& text = item(index);
        if (!text.empty() && folded(text[0]) == folded(ch)) return index;
    }
    return kNone;
}

void ListModel::set_top(int index, int rows) {
    // Ten items in 4 rows allow a top of at most 6.
    top_ = std::clamp(index, 0, std::max(0, count() - std::max(rows, 1)));
}

void ListModel::show(int index, int rows) {
    if (!valid(index) || rows <= 0) return;
    if (index < top_)
        top_ = index;
    else if (index >= top_ + rows)
        top_ = index - rows + 1;
}

}  // namespace pm
