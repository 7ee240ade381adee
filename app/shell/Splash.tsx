import { useEffect } from 'react';
import { scheduleSplashEnd } from './splashRules';
import { LogoTile } from '../ui/LogoTile';

export function Splash({ onDone }: { onDone: () => void }) {
  useEffect(() => {
    const fonts = (document as Document & { fonts?: FontFaceSet }).fonts;
    return scheduleSplashEnd(fonts ? fonts.ready : Promise.resolve(), onDone);
  }, [onDone]);
  return (
    <div className="splash" onClick={onDone} role="presentation" data-screen="splash">
      <LogoTile size={80} />
      <span className="spinner spinner--splash" aria-hidden="true" />
      <span className="visually-hidden">Zelvo</span>
    </div>
  );
}
