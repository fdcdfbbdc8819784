// The items of a list box, its one selected item and the first item shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pm {

class ListModel {
public:
    static constexpr int kNone = -1;

    int count() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    bool valid(int index) const { return index >= 0 && index < count(); }
    int selected() const { return selected_; }
    int top() const { return top_; }

    // Inserts at an index (past the end: at the end); answers where it went.
    int insert(int index, std::string_view text);
    // Inserts in ascending order, ignoring case.
    int insert_sorted(std::string_view text);
    bool set_text(int index, std::string_view text);
    bool erase(int index);
    void clear();

    // Selects an item (kNone: none); answers whether the selection changed.
    bool select(int index);
    // The item `delta` rows from the selected one (from the first when nothing is selected, where
    // the list shows its cursor), kept within the list.
    int step(int delta) const;
    // The next item after the selected one whose text starts with the character, ignoring case,
    // going round; kNone when there is none.
    int find_initial(char ch) const;

    // Scrolling: the top item, kept so that a window of `rows` rows stays filled where it can.
    void set_top(int index, int rows);
    // Scrolls as little as needed so that the item is among the `rows` shown.
    void show(int index, int rows);

private:
    std::vector<std::string> items_;
    int selected_ = kNone;
    int top_ = 0;
};

}  // namespace pm
