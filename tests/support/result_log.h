#pragma once
// Records every result the session announces, with the typed text and the
// typing time it was computed from.

#include "session/exercise_session.h"

#include <QObject>

#include <string>
#include <vector>

namespace zapis::testing {

class ResultLog {
  public:
    struct Entry {
        std::string typedText;
        int elapsedMs = 0;
    };

    explicit ResultLog(const ExerciseSession& session) {
        QObject::connect(&session, &ExerciseSession::resultReady, &receiver_, [this, &session] {
            entries.push_back({session.RawTypedText(), session.ElapsedMs()});
        });
    }

    int Count() const { return static_cast<int>(entries.size()); }

    std::vector<Entry> entries;

  private:
    QObject receiver_;
};

} // namespace zapis::testing
