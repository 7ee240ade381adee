import { useEffect, useState } from 'react';
import type { UpdateManager } from './manager';
import type { UpdateState } from './state';

export function useUpdateState(manager: UpdateManager): UpdateState {
  const [state, setState] = useState<UpdateState>(manager.getState());
  useEffect(() => manager.subscribe(setState), [manager]);
  return state;
}
