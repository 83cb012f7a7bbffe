#pragma once

// Registers the paged and nested scroll views, the page dots and the tab page base.
void RegisterScrollViews();
