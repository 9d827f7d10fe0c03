// What the print system says of one of its queues.
#pragma once

#include <QString>

// Whether the queue takes new jobs now. A stopped queue does: it holds them until it is started.
// When the print system cannot be asked, this says yes, as the job may well be taken.
bool QueueTakesJobs(const QString& queue);
