// The page side of the client's script bridge. Pages call
//   QuorvelBridge.send(type, payload, callback)  — a message to the client; the callback runs
//                                                  once the client's handlers have all finished;
//   QuorvelBridge.on(type, handler)              — handler(payload) for events the client sends.
// Messages travel as navigations to the reserved scheme, each in a frame of its own, so
// messages sent one after another never replace each other.
(function () {
  'use strict';
  if (window.QuorvelBridge) return;
  var scheme = 'qvlbridge://';
  var nextId = 0;
  var callbacks = {};
  var handlers = {};
  // Ids of the messages this document sent and the client has not claimed yet. A frame of
  // another site shares no script with this document, so it can neither add to them nor guess
  // one (each carries a random part).
  var unclaimed = {};
  function randomPart() {
    var words = new Uint32Array(2);
    (window.crypto || window.msCrypto).getRandomValues(words);
    return words[0].toString(36) + words[1].toString(36);
  }

  function navigate(url) {
    var frame = document.createElement('iframe');
    frame.style.display = 'none';
    frame.src = url;
    (document.body || document.documentElement).appendChild(frame);
    setTimeout(function () {
      if (frame.parentNode) frame.parentNode.removeChild(frame);
    }, 0);
  }

  window.QuorvelBridge = {
    send: function (type, payload, callback) {
      var id = String(nextId++) + '-' + randomPart();
      unclaimed[id] = true;
      if (typeof callback === 'function') callbacks[id] = callback;
      var message = JSON.stringify({ id: id, type: type, payload: payload === undefined ? null : payload });
      navigate(scheme + 'event/' + id + '?' + encodeURIComponent(message));
    },
    on: function (type, handler) {
      (handlers[type] = handlers[type] || []).push(handler);
    },
    // Called by the client with an event; acknowledged once the page's handlers have run.
    _event: function (type, id, payload) {
      var list = (handlers[type] || []).slice();
      for (var i = 0; i < list.length; i++) {
        try {
          list[i](payload);
        } catch (e) {
          if (window.console) console.error(e);
        }
      }
      // The acknowledgement is claimed as this document's own, as its messages are.
      unclaimed['callback/' + id] = true;
      navigate(scheme + 'callback/' + id);
    },
    // Called by the client for each message it receives: whether this document sent it (once);
    // an event by its id, an acknowledgement as 'callback/<id>'.
    _claim: function (id) {
      var mine = unclaimed.hasOwnProperty(id);
      delete unclaimed[id];
      return mine;
    },
    // Called by the client once every handler of a message has finished.
    _callback: function (id) {
      var callback = callbacks[id];
      delete callbacks[id];
      if (callback) callback();
    }
  };
})();
