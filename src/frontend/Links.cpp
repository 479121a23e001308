/*
 * Hands out one shared, constant set of links, built on first use.
 */
#include "frontend/Links.h"

namespace ringroad {

const Links& Links::Current() {
  static const Links links;
  return links;
}

}  // namespace ringroad
