import { useEffect, useId, useRef, type KeyboardEvent, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { X } from 'lucide-react';
import { useT } from '../i18n';

export interface AppSheetProps {
  open: boolean;
  onClose: () => void;
  /** Names the dialog for assistive technology; shown as the heading unless hideTitle. */
  title: string;
  hideTitle?: boolean;
  children: ReactNode;
  footer?: ReactNode;
  className?: string;
  /** Close when the dimmed backdrop is pressed (default true). */
  closeOnBackdrop?: boolean;
  /**
   * "modal" (default) lies above everything of the main layout. "underTabBar" is for the full-screen views
   * the layout puts beneath the tab bar (the map): it ends above the bar, and the bar stays usable, so it
   * neither claims to be modal nor keeps Tab inside.
   */
  layer?: 'modal' | 'underTabBar';
}

const FOCUSABLE = 'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

/**
 * The shared bottom sheet. A modal dialog: focus moves into it, Tab cycles inside it, Escape and the
 * backdrop close it, and focus returns to where it was when it closes.
 */
export function AppSheet({ open, onClose, title, hideTitle, children, footer, className = '', closeOnBackdrop = true, layer = 'modal' }: AppSheetProps) {
  const modal = layer === 'modal';
  const { t } = useT();
  const titleId = useId();
  const panelRef = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  useEffect(() => {
    if (!open) return;
    const before = document.activeElement as HTMLElement | null;
    const panel = panelRef.current;
    const first = panel?.querySelector<HTMLElement>('[data-autofocus]') ?? panel?.querySelector<HTMLElement>(FOCUSABLE);
    (first ?? panel)?.focus();
    return () => {
      if (before && document.contains(before)) before.focus();
    };
  }, [open]);

  if (!open) return null;

  const onKeyDown = (e: KeyboardEvent) => {
    if (e.key === 'Escape') {
      e.stopPropagation();
      closeRef.current();
      return;
    }
    if (e.key !== 'Tab' || !panelRef.current || !modal) return;
    const items = Array.from(panelRef.current.querySelectorAll<HTMLElement>(FOCUSABLE)).filter((el) => el.offsetParent !== null || el === document.activeElement);
    if (items.length === 0) {
      e.preventDefault();
      return;
    }
    const firstEl = items[0];
    const lastEl = items[items.length - 1];
    if (e.shiftKey && (document.activeElement === firstEl || !panelRef.current.contains(document.activeElement))) {
      e.preventDefault();
      lastEl.focus();
    } else if (!e.shiftKey && document.activeElement === lastEl) {
      e.preventDefault();
      firstEl.focus();
    }
  };

  return createPortal(
    <div className={modal ? 'sheet-root' : 'sheet-root sheet-root--under-tabbar'} onKeyDown={onKeyDown}>
      <div className="sheet-backdrop" aria-hidden="true" onClick={() => closeOnBackdrop && closeRef.current()} />
      <div
        ref={panelRef}
        className={`sheet ${className}`}
        role="dialog"
        aria-modal={modal ? 'true' : undefined}
        aria-labelledby={hideTitle ? undefined : titleId}
        aria-label={hideTitle ? title : undefined}
        tabIndex={-1}
      >
        <div className="sheet__grabber" aria-hidden="true" />
        <div className="sheet__head">
          {!hideTitle && <h2 id={titleId} className="sheet__title">{title}</h2>}
          <button type="button" className="icon-button sheet__close" aria-label={t('close', '閉じる')} onClick={() => closeRef.current()}>
            <X size={20} aria-hidden="true" />
          </button>
        </div>
        <div className="sheet__body">{children}</div>
        {footer && <div className="sheet__footer">{footer}</div>}
      </div>
    </div>,
    document.body,
  );
}
