// Whether the skilled-worker toolkit shows. It is on unless someone switched it off: a link with ?ssw=0
// turns it off for this window (and forgets the device's choice), ?ssw=1 turns it on for this window;
// without a link the window's choice, then the device's, decide.
import { local, session } from '../../shared/storage';

/** The switch, under the same name in session storage (this window) and local storage (this device). */
export const SSW_TOOLKIT_SWITCH_KEY = 'zelvo_feature_ssw_toolkit';

function readChoice(value: string | null): boolean | null {
  if (value === 'true' || value === '1') return true;
  if (value === 'false' || value === '0') return false;
  return null;
}

export function isSswToolkitEnabled(search: string = typeof location === 'undefined' ? '' : location.search): boolean {
  const fromLink = new URLSearchParams(search).get('ssw');
  if (fromLink === '1' || fromLink === 'true') {
    session.set(SSW_TOOLKIT_SWITCH_KEY, 'true');
    return true;
  }
  if (fromLink === '0' || fromLink === 'false') {
    session.set(SSW_TOOLKIT_SWITCH_KEY, 'false');
    local.remove(SSW_TOOLKIT_SWITCH_KEY);
    return false;
  }
  return readChoice(session.get(SSW_TOOLKIT_SWITCH_KEY)) ?? readChoice(local.get(SSW_TOOLKIT_SWITCH_KEY)) ?? true;
}

/** Opening the passport is a deliberate choice of the toolkit: the device remembers it. */
export function rememberSswToolkitOn(): void {
  local.set(SSW_TOOLKIT_SWITCH_KEY, 'true');
}
