// SPDX-License-Identifier: MIT
#pragma once
// Squell's state and its rules, apart from the window that shows them.

#include <QStringList>
#include <array>
#include <cstdint>

namespace vx {

class Random;

/// What a frame asks of the window while it runs: drawing on the board, sounds
/// and the score label.
class SquellEffects {
public:
    virtual ~SquellEffects() = default;
    /// The whole board shows its base picture again.
    virtual void ClearBoard() = 0;
    /// Paints sprite source bp(picture) with its top-left corner at the cell's.
    virtual void DrawBp(int picture, int16_t col, int16_t row) = 0;
    /// Paints the player's picture covo(facing) at the cell.
    virtual void DrawCovo(int16_t facing, int16_t col, int16_t row) = 0;
    /// Paints the board's own base picture back into the cell, wiping what was drawn there.
    virtual void RestoreCell(int16_t col, int16_t row) = 0;
    virtual void PlayBankSound(uint8_t index) = 0;
    /// Shows Score in Cash2.
    virtual void ShowScore() = 0;
};

struct SquellState {
    static constexpr int kCells = 21;
    static constexpr int16_t kLast = kCells - 1;
    static constexpr int kCellSize = 16;
    static constexpr int16_t kStartCol = 10;
    static constexpr int16_t kStartRow = 16;

    // Cell contents of Board.
    static constexpr int16_t kEmpty = 0;
    static constexpr int16_t kSquare = 1;
    static constexpr int16_t kFlower = 2;
    static constexpr int16_t kPresent = 3;
    static constexpr int16_t kBag = 4;

    // The sprite sources bp(0..4).
    static constexpr int kFlamePicture = 0;
    static constexpr int kFlowerPicture = 1;
    static constexpr int kSquarePicture = 2;
    static constexpr int kPresentPicture = 3;
    static constexpr int kBagPicture = 4;

    // Bits of KeysH and KeysV.
    static constexpr int16_t kUpOrLeft = 1;
    static constexpr int16_t kDownOrRight = 2;

    using Column = std::array<int16_t, kCells>;

    // Window state, kept for the life of the window. Running and CloseRequested
    // are the "Continue" click loop's, DisplayChanged the game kit's.
    int16_t PlayerCol = 0;
    int16_t PlayerRow = 0;
    int16_t KeysH = 0;
    int16_t KeysV = 0;
    int32_t Score = 0;

    // Game state, made at the start of a game and meaningful only while one runs.
    std::array<Column, kCells> Board{};  // Board[column][row]
    int32_t Period = 0;
    int32_t FrameMs = 0;
    int16_t Phase = 0;
    int16_t DropCol = 0;
    int16_t DropRow = 0;
    int16_t MarkCol = 0;
    int16_t MarkRow = 0;
    int16_t Facing = 0;
    int16_t StepX = 0;
    int16_t StepY = 0;
    bool Pushed = false;

    /// Whether (col, row) lies on the board.
    static bool OnBoard(int col, int row)
    {
        return col >= 0 && col <= kLast && row >= 0 && row <= kLast;
    }
    /// The cell's content; a cell off the board reads as empty.
    int16_t At(int col, int row) const { return OnBoard(col, row) ? Board[col][row] : kEmpty; }
    /// Sets the cell's content; a cell off the board is left alone.
    void Set(int col, int row, int16_t value)
    {
        if (OnBoard(col, row))
            Board[col][row] = value;
    }
};

/// Frames per row of fall and milliseconds per frame for a skill list index; any
/// index but 1 ("Normal") and 2 ("Hard") gives "Easy".
void SkillValues(int skillIndex, int32_t& period, int32_t& frameMs);

/// The start of a game: an empty board, the skill's pace, and the fall and the
/// player's facing from their beginning.
void StartGame(SquellState& state, int skillIndex);

/// Key down and key up of the window: set and clear the held-key bits.
void KeyDown(SquellState& state, int16_t code);
void KeyUp(SquellState& state, int16_t code);

/// One frame of a running game after its stopwatch start, in the order of its
/// steps: redraw the board, the falling square, the player's step, pushing,
/// bags, cleaning, the mark cell, the catch and the fall. Gives true when the
/// square fell past the bottom row, which ends the game.
bool PlayFrame(SquellState& state, SquellEffects& effects, Random& random);

/// The invariants of the state, as the words of those that do not hold; the game
/// state is checked only while a game runs.
QStringList BrokenInvariants(const SquellState& state, bool gameRunning);

}  // namespace vx
