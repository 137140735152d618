/*
 * Keeps one record per component class and caches in it which class searches its instances
 * satisfy.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine::Detail {

/// What the engine knows of one class of component.
struct ComponentClass {
    enum class Verdict : std::uint8_t { Unknown, No, Yes };

    std::string Name;
    HookSet Hooks;
    int Order;
    Component* (*Copy)(const Component&);
    std::vector<Verdict> Verdicts;  ///< By `ClassQuery::Index`.

    bool Has(Hook hook) const { return (Hooks & Bit(hook)) != 0; }

    bool Answers(const ClassQuery& query, const Component& instance) {
        // Verdicts grow on demand because queries are numbered as they first appear. New entries
        // are zero, which is Unknown, so the cast runs once per class and query.
        if (query.Index >= Verdicts.size()) Verdicts.resize(query.Index + 1);
        Verdict& verdict = Verdicts[query.Index];
        if (verdict == Verdict::Unknown) verdict = query.Matches(&instance) ? Verdict::Yes : Verdict::No;
        return verdict == Verdict::Yes;
    }
};

}  // namespace Engine::Detail
