#pragma once

// The package's classes by name, for headers that only hold a Ref to one.

namespace Ik {

class AimSolver;
class FullBodySolver;
class HandPoser;
class InteractionObject;
class InteractionSystem;
class InteractionTrigger;
class LimbSolver;

}  // namespace Ik
