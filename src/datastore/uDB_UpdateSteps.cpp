#include "datastore/uDB_Update.h"

// The steps of the schema update, oldest first. A data set runs every step whose version is newer
// than its own; each step adds what it needs to a file of the version before it.
std::vector<UpdateStep> schemaUpdateSteps() {
  return {};
}
