#pragma once
// The error unit of an evaluation, a per-student setting.

enum EvalType : int {
    etCharacter = 0, // "Chybný znak": every error position
    etSixGroup = 1,  // "Chybná šestica": at most one error per six typed characters of a word
    etWord = 2,      // "Chybné slovo": the first error of each word
};
