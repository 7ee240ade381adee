// A page with the session provider and the role screen, and a stand-in for the main layout that shows who
// is signed in, so the session can be exercised in a real browser against the real backend.
import { createRoot } from 'react-dom/client';
import { initI18n } from '../../../app/i18n';
import * as api from '../../../app/api';
import * as session from '../../../app/session';
import { AuthProvider, useAuth } from '../../../app/session';
import RoleSelect from '../../../app/session/screens/RoleSelect';

initI18n();
(window as unknown as { __zelvo: unknown }).__zelvo = { api, session };

function Page() {
  const auth = useAuth();
  if (auth.isLoading) return <p data-screen="loading">…</p>;
  if (!auth.user) return <RoleSelect onEnterGuestMode={() => undefined} />;
  return (
    <main data-screen="main">
      <p data-user-email>{auth.user.email}</p>
      <p data-user-role>{auth.userRole}</p>
      <button type="button" onClick={() => void auth.logout({ keepSavedAccount: false })}>
        Sign out
      </button>
    </main>
  );
}

createRoot(document.getElementById('root')!).render(
  <AuthProvider>
    <Page />
  </AuthProvider>,
);
