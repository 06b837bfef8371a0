#pragma once

// Stock of articles.

// False when a watched article of the group (minimum stock above 0) has less stock above its
// minimum than the group takes of it; true otherwise, also for a group without such articles.
bool lagerbestandOK_Leistgruppe(int gruppeId);
