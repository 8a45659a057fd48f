#pragma once
// The practice scene "Exercise": a backdrop, the run's progress strip, the
// board's question display (question panel and minigame announcement), the
// score strip, the end screen, the pause panel, and the run's ExerciseManager.
void BuildExerciseScene();
// Registers "Exercise" with the engine.
void RegisterPracticeScenes();
