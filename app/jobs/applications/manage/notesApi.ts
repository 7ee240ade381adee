// The server's copy of one side's private notes on an application, so they follow the account to another
// device. Best effort: the device copy is the one the page shows, and the server cuts each side to its own
// fields as well.
import { ENDPOINTS } from '../../../api/config';
import { apiRequest } from '../../../api/request';
import type { InterviewMetaEntry } from './interviewMeta';

export async function saveNotes(applicationId: string, notes: InterviewMetaEntry): Promise<void> {
  if (!applicationId || applicationId.startsWith('local_')) return;
  try {
    await apiRequest(`${ENDPOINTS.APPLICATIONS}/${encodeURIComponent(applicationId)}/notes`, {
      method: 'PUT',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ notes }),
    });
  } catch (error) {
    console.warn('[applications] notes not saved on the server:', (error as Error)?.message ?? error);
  }
}
