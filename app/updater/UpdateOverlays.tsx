import { useEffect, useState } from 'react';
import { fetchAppConfig, type AppConfig } from './appConfig';
import { ForceUpdateDialog } from './ForceUpdateDialog';
import type { ShellKind, UpdateManager } from './manager';
import { UpdateBanner } from './UpdateBanner';
import { UpdatedNotice } from './UpdatedNotice';
import './updater.css';

interface Props {
  manager: UpdateManager;
  shell: ShellKind;
  /** Injected by tests; the shell leaves it out and the backend's "/api/app-config" is fetched once. */
  loadConfig?: () => Promise<AppConfig | null>;
  userAgent?: string;
}

/** The update screens the shell mounts once above everything else. */
export function UpdateOverlays({ manager, shell, loadConfig = () => fetchAppConfig(), userAgent }: Props) {
  const [config, setConfig] = useState<AppConfig | null>(manager.appConfig());
  useEffect(() => {
    let live = true;
    void loadConfig().then((loaded) => {
      if (!live || !loaded) return;
      manager.setAppConfig(loaded);
      setConfig(loaded);
    });
    return () => {
      live = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [manager]);

  const ua = userAgent ?? (typeof navigator === 'undefined' ? '' : navigator.userAgent);
  return (
    <>
      <UpdatedNotice config={config} />
      <UpdateBanner manager={manager} />
      <ForceUpdateDialog manager={manager} config={config} shell={shell} userAgent={ua} />
    </>
  );
}
