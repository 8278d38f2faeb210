/*
 * Reads the number that ends an element's name, and shares handlers among a group's members.
 */
#include "frame/group.h"

#include <charconv>

namespace pond {

int itemNumber(const Element& element) {
    const std::string& name = element.name;
    int number = 0;
    // Without a closing number the result is 0. In a name of digits alone, `npos` + 1 wraps to 0
    // and all of it is read.
    std::from_chars(name.data() + (name.find_last_not_of("0123456789") + 1), name.data() + name.size(),
                    number);
    return number;
}

void Group::on(Gesture gesture, const std::function<void(Element&)>& handler) const {
    // `member` is the element itself, not an entry of this group, so the handler does not depend
    // on the group living on.
    for (Element& member : members_) member.on(gesture, [handler, &member] { handler(member); });
}

Group operator+(Group first, const Group& second) {
    for (Element& member : second) first.add(member);
    return first;
}

}  // namespace pond
