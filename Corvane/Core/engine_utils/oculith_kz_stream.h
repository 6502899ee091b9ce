#pragma once

// Device id under which the phone companion tracker app is listed among the camera devices.
inline constexpr char IOS_DEVICE_KZ_GUID[] = "4534B712-DECD-4671-A5BC-989FC89D2293";
