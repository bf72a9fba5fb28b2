// Shared by the sample pages: every client event the page hears is kept in window.received
// (type and payload, in order), and shown in the log box only when the address asks for it
// ("?debug"); buttons with data-type send that message with the JSON of data-payload.
(function () {
  'use strict';
  var types = ['setAuthToken', 'setUserInfo', 'setVersionInfo', 'setCheckLogin', 'login', 'setAddress',
    'setLocation', 'onPageVisibility', 'orientationChange', 'payComplete', 'setPayload', 'setRefresh',
    'uploadAudio_callback', 'uploadImageComplete', 'wsOpenFail', 'onDurationChange', 'onCanPlay',
    'onPlaying', 'onTimeUpdate', 'onWaiting', 'onSeeked', 'onEnd', 'onError', 'videoShrinkComplete', 'videoSlide'];
  window.received = [];
  window.callbacks = [];
  function log(text) {
    var box = document.getElementById('log');
    if (!box || !/[?&]debug(=|&|$)/.test(location.search)) return;
    var line = document.createElement('div');
    line.textContent = text;
    box.appendChild(line);
  }
  types.forEach(function (type) {
    QuorvelBridge.on(type, function (payload) {
      window.received.push({ type: type, payload: payload });
      log('← ' + type + ' ' + JSON.stringify(payload));
    });
  });
  window.sendToClient = function (type, payload) {
    // The sample pages name their own pages by path; the client takes whole addresses.
    if (payload && typeof payload.url === 'string' && payload.url.charAt(0) === '/') payload.url = location.origin + payload.url;
    QuorvelBridge.send(type, payload, function () { window.callbacks.push(type); });
  };
  document.addEventListener('click', function (e) {
    var button = e.target.closest ? e.target.closest('[data-type]') : null;
    if (!button) return;
    var payload = button.getAttribute('data-payload');
    window.sendToClient(button.getAttribute('data-type'), payload ? JSON.parse(payload) : null);
    log('→ ' + button.getAttribute('data-type'));
  });
})();
