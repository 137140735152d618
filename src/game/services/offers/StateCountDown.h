#pragma once

/// Whether a free offer is open or cooling down.
enum class StateCountDown { free, countdown };
