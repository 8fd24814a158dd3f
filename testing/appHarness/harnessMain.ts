// The app as built for users, started after the test setup (module order).
import './harnessSetup';
import '../../main';
