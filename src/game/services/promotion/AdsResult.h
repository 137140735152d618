#pragma once

/// How a stand-by ad ended.
enum class AdsResult { Failed, Skipped, Finished };
