import { Moon, Sun } from 'lucide-react';
import { useT } from '../i18n';
import { useShell } from './ShellContext';
import { LogoTile } from '../ui/LogoTile';

export function Header({ onHome }: { onHome: () => void }) {
  const { t } = useT();
  const { darkMode, setDarkMode } = useShell();
  return (
    <header className="app-header">
      <div
        className="app-header__brand"
        role="button"
        tabIndex={0}
        // The visible name comes first, so speech control ("click Zelvo") finds the button by what it shows.
        aria-label={`Zelvo – ${t('headerHomeLabel', 'ホームへ戻る')}`}
        onClick={onHome}
        onKeyDown={(e) => {
          if (e.key === 'Enter' || e.key === ' ') {
            e.preventDefault();
            onHome();
          }
        }}
      >
        <LogoTile size={34} />
        <span className="app-header__name">Zelvo</span>
      </div>
      <button
        type="button"
        className={`theme-switch${darkMode ? ' theme-switch--dark' : ''}`}
        role="switch"
        aria-checked={darkMode}
        aria-label={t('darkModeLabel', 'ダークモード')}
        onClick={() => setDarkMode(!darkMode)}
      >
        <span className="theme-switch__knob">{darkMode ? <Moon size={14} aria-hidden="true" /> : <Sun size={14} aria-hidden="true" />}</span>
      </button>
      {/* The assistant's voice button joins here together with the assistant itself. */}
      <span className="app-header__end" />
    </header>
  );
}
