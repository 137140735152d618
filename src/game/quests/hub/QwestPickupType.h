#pragma once

#include <boost/describe/enum.hpp>

namespace Game::GlobalComponent::Qwest {

/// The kinds of item that a quest can ask for.
enum class QwestPickupType {
    Phone,
    Drug,
    Alcohol,
    Ball,
    Book,
    CameraItem,
    Case,
    Cigars,
    CrossItem,
    DocumentsFolder,
    Dynamics,
    FlashCard,
    Hamster,
    KeyCard,
    Nipple,
    Note_book,
    Paper
};
BOOST_DESCRIBE_ENUM(QwestPickupType, Phone, Drug, Alcohol, Ball, Book, CameraItem, Case, Cigars, CrossItem,
                    DocumentsFolder, Dynamics, FlashCard, Hamster, KeyCard, Nipple, Note_book, Paper)

}  // namespace Game::GlobalComponent::Qwest
