#pragma once
// Helpers the two shop panels share when they build their row lists.

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/GameObjectTemplates.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Toggle.h"

namespace hh {

class ShopRows {
public:
    // The active rows of type T under content: child by child in child order, and inside a
    // child the child itself first, then depth first.
    template <class T>
    static std::vector<T*> Collect(const GameObject& content) {
        std::vector<T*> rows;
        for (GameObject* child : content.ChildObjects())
            for (T* row : child->GetComponentsInChildren<T>())
                rows.push_back(row);
        return rows;
    }

    // Taps the stored row the way a finger does, through its toggle (directly when it has
    // none). A stored index outside the list (an edited save) taps row 0, the free row.
    template <class T>
    static void TapRow(const std::vector<Ref<T>>& rows, int stored) {
        if (rows.empty())
            return;
        if (stored < 0 || stored >= static_cast<int>(rows.size()))
            stored = 0;
        T& row = *rows[stored];
        if (Toggle* toggle = row.gameObject().template GetComponent<Toggle>()) {
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetIsOn(true);
        } else {
            row.OnValueChange(true);
        }
    }
};

}  // namespace hh
