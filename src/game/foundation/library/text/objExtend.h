#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string>

/// Very large amounts as texts, markup removal, and copying between records.
class objExtend {
public:
    /// Copies the public fields that T lists with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS.
    template <class T>
    static void CopyAllTo(const T& source, T& target) {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(
            [&](auto field) { target.*field.pointer = source.*field.pointer; });
    }

    /// "1.5H"; whole days are dropped.
    static std::string toTimeHour(int seconds);
    /// The plain digits of a grouped or abbreviated amount.
    static std::string clearDot(const std::string& amount);
    /// Abbreviates with K, M, B and T, then with "aa" to "at". Throws for a text that is no amount.
    static std::string ToKMBTA(const std::string& amount);
    /// The closing tags always go.
    static std::string RemoveRichTextTag(const std::string& text, const std::string& tag, bool isStart = true);
    /// For tags that carry a value, such as colours.
    static std::string RemoveRichTextDynamicTag(std::string text, const std::string& tag);
};
