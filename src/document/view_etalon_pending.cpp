// What opening an etalon while a result is shown hands over to: the question
// "Nový etalón" of the application and the evaluation against the new etalon.
// Until those parts are in place, the typed text stays as it is; each
// replaces its body here with the real one.

#include "document/zapis_editor_view.h"

