import { useRef, useState, type PointerEvent } from 'react';
import { BriefcaseBusiness, GraduationCap, House, UserRound, Wrench, type LucideIcon } from 'lucide-react';
import { tableText, useT } from '../i18n';
import { useShell } from './ShellContext';
import { isFlagOn } from '../api/remoteContent';
import { playTabClick } from './clickSound';
import type { Tab } from './roles';

interface Item {
  tab: Tab;
  icon: LucideIcon;
  label: string;
}

/** Unread notifications for the profile item; the notification centre feeds this once it exists. */
function useUnreadCount(): number {
  return 0;
}

export function TabBar() {
  const { t, lang } = useT();
  const { activeTab, setActiveTab, remoteContent } = useShell();
  const unread = useUnreadCount();
  const [dragIndex, setDragIndex] = useState<number | null>(null);
  const listRef = useRef<HTMLDivElement>(null);
  const dragging = useRef(false);

  const items: Item[] = [
    { tab: 'home', icon: House, label: t('navHome', 'ホーム') },
    { tab: 'jobs', icon: BriefcaseBusiness, label: t('navJobs', '求人') },
    { tab: 'service', icon: Wrench, label: tableText(lang, 'navService') },
    { tab: 'academy', icon: GraduationCap, label: t('navAcademy', '教習所') },
    { tab: 'profile', icon: UserRound, label: t('navProfile', 'マイページ') },
  ].filter((i) => (i.tab === 'jobs' || i.tab === 'academy' ? isFlagOn(remoteContent, i.tab) : true)) as Item[];

  const press = (tab: Tab) => {
    playTabClick();
    setActiveTab(tab);
  };

  // The highlight follows a finger or mouse dragged along the bar; releasing selects that item.
  const indexAt = (clientX: number): number | null => {
    const el = listRef.current;
    if (!el) return null;
    const rect = el.getBoundingClientRect();
    if (clientX < rect.left || clientX > rect.right) return null;
    return Math.min(items.length - 1, Math.floor(((clientX - rect.left) / rect.width) * items.length));
  };
  const dragStart = useRef<number | null>(null);
  const onPointerDown = (e: PointerEvent) => {
    dragging.current = true;
    dragStart.current = indexAt(e.clientX);
    setDragIndex(dragStart.current);
  };
  const onPointerMove = (e: PointerEvent) => {
    if (dragging.current && e.buttons) setDragIndex(indexAt(e.clientX));
  };
  const endDrag = () => {
    dragging.current = false;
    setDragIndex(null);
  };
  // A press that starts and ends on one item is an ordinary click; a drag that ends elsewhere selects there.
  const onPointerUp = (e: PointerEvent) => {
    const end = indexAt(e.clientX);
    if (dragging.current && end !== null && dragStart.current !== null && end !== dragStart.current) press(items[end].tab);
    endDrag();
  };

  const activeIndex = items.findIndex((i) => i.tab === activeTab);
  const highlight = dragIndex ?? activeIndex;

  return (
    <nav className="tab-bar" aria-label={t('tabBarLabel', 'メインメニュー')}>
      <div
        ref={listRef}
        className="tab-bar__items"
        style={{ ['--tab-count' as string]: items.length }}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={onPointerUp}
        onPointerCancel={endDrag}
        onPointerLeave={endDrag}
      >
        {highlight >= 0 && <span className="tab-bar__highlight" style={{ transform: `translateX(${highlight * 100}%)` }} aria-hidden="true" />}
        {items.map(({ tab, icon: Icon, label }) => {
          const active = tab === activeTab;
          return (
            <button
              key={tab}
              type="button"
              data-tab={tab}
              className={`tab-bar__item${active ? ' tab-bar__item--active' : ''}`}
              aria-current={active ? 'page' : undefined}
              onClick={() => press(tab)}
            >
              <span className="tab-bar__icon">
                <Icon size={22} strokeWidth={active ? 2.4 : 1.9} aria-hidden="true" />
                {tab === 'profile' && unread > 0 && <span className="tab-bar__badge">{unread > 99 ? '99+' : unread}</span>}
              </span>
              <span className="tab-bar__label">{label}</span>
            </button>
          );
        })}
      </div>
    </nav>
  );
}
