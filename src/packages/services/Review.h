#pragma once

#include <memory>

#include <boost/describe/enum.hpp>

namespace Services {

enum class ReviewError { NoError, RequestFailed, LaunchFailed };
BOOST_DESCRIBE_ENUM(ReviewError, NoError, RequestFailed, LaunchFailed)

/// A step of the review flow that is under way.
struct ReviewStep {
    bool IsDone = false;
    ReviewError Error = ReviewError::NoError;
};

/// The store's review prompt. There is no store, so a launch thanks the player and is noted in the `ReportLog`.
///
///     const auto request = Review::Request();
///     co_await Until([request] { return request->IsDone; });
class Review {
public:
    static std::shared_ptr<const ReviewStep> Request();
    /// Fails unless the request is done and has succeeded.
    static std::shared_ptr<const ReviewStep> Launch(const ReviewStep& request);
};

}  // namespace Services
