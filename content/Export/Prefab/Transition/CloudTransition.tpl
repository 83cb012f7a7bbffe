{
  "name": "CloudTransition",
  "root": {
    "components": [
      {
        "type": "Rect",
        "fields": {
          "minAnchor": [
            0,
            0
          ],
          "maxAnchor": [
            1,
            1
          ],
          "sizeDelta": [
            0,
            0
          ]
        }
      }
    ],
    "children": [
      {
        "name": "Skeleton",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0,
                0
              ],
              "maxAnchor": [
                1,
                1
              ],
              "sizeDelta": [
                0,
                0
              ]
            }
          },
          {
            "type": "Skeleton",
            "fields": {
              "animations": [
                "enter",
                "exit"
              ],
              "durations": [
                0.8,
                0.8
              ],
              "skins": [
                "default",
                "night"
              ],
              "initialSkinName": "default",
              "clipTracks": [
                "enter|cloudLeft|x|0:-1300 0.8:-240",
                "enter|cloudRight|x|0:1300 0.8:240",
                "exit|cloudLeft|x|0:-240 0.8:-1300",
                "exit|cloudRight|x|0:240 0.8:1300"
              ]
            }
          }
        ],
        "children": [
          {
            "name": "cloudLeft",
            "scale": [
              1,
              1,
              1
            ],
            "components": [
              {
                "type": "Rect",
                "fields": {
                  "minAnchor": [
                    0.5,
                    0.5
                  ],
                  "maxAnchor": [
                    0.5,
                    0.5
                  ],
                  "sizeDelta": [
                    1000,
                    1700
                  ],
                  "anchoredPos": [
                    -1300,
                    0
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/transition_cloud",
                  "hitTarget": false
                }
              }
            ]
          },
          {
            "name": "cloudRight",
            "scale": [
              -1,
              1,
              1
            ],
            "components": [
              {
                "type": "Rect",
                "fields": {
                  "minAnchor": [
                    0.5,
                    0.5
                  ],
                  "maxAnchor": [
                    0.5,
                    0.5
                  ],
                  "sizeDelta": [
                    1000,
                    1700
                  ],
                  "anchoredPos": [
                    1300,
                    0
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/transition_cloud",
                  "hitTarget": false
                }
              }
            ]
          }
        ]
      }
    ]
  }
}
