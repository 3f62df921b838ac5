#pragma once

namespace engine {

// Where an action is in its press or value cycle. A button is started and
// performed when pressed past its press point and cancelled when released;
// a value action is started when it leaves zero, performed on every change
// and cancelled when it returns to zero.
enum class InputPhase { Waiting, Started, Performed, Cancelled };

}  // namespace engine
